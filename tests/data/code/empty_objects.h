// Declares two classes with no properties of their own and a root that stores one directly and
// lists the other.
@interface list_Item : NSObject

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface Te : NSObject

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject
{
    Te* _e;
    NSArray* _list; // array of list_Item
}

@property (nonatomic, strong) Te* e;
@property (nonatomic, strong) NSArray* list; // array of list_Item

- (id)initWithDictionary:(NSDictionary*)dict;

@end

