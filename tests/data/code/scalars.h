/* Declares one class of BOOL, NSNull and string properties, each backed by a variable of the same
   name with a leading underscore. */
@interface TRoot : NSObject
{
    BOOL _t;
    BOOL _f;
    NSNull* _z;
    NSString* _s;
    NSMutableString* _ms;
    NSString* _digits;
}

@property (nonatomic, assign) BOOL t;
@property (nonatomic, assign) BOOL f;
@property (nonatomic, strong) NSNull* z;
@property (nonatomic, strong) NSString* s;
@property (nonatomic, strong) NSMutableString* ms;
@property (nonatomic, strong) NSString* digits;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

