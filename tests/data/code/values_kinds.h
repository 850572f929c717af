// Declares a root and three child classes that all adopt NSSecureCoding and NSCopying, the
// protocols for archiving and copying instances. The root mixes scalars, strings, mutable values,
// collections and a typed child. Archiving it with its contents needs the objects it holds to
// support coding too, and the child classes declare the same protocols.
@interface mobjs_Item : NSObject <NSSecureCoding, NSCopying>

@property (nonatomic, assign) int w;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface objs_Item : NSObject <NSSecureCoding, NSCopying>

@property (nonatomic, assign) int q;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface To : NSObject <NSSecureCoding, NSCopying>

@property (nonatomic, assign) int a;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject <NSSecureCoding, NSCopying>

@property (nonatomic, assign) int i;
@property (nonatomic, assign) unsigned long long u;
@property (nonatomic, assign) char c;
@property (nonatomic, assign) float f;
@property (nonatomic, assign) double d;
@property (nonatomic, assign) BOOL t;
@property (nonatomic, strong) NSNumber* num;
@property (nonatomic, strong) NSString* s;
@property (nonatomic, strong) NSMutableString* ms;
@property (nonatomic, strong) NSNull* z;
@property (nonatomic, strong) To* o;
@property (nonatomic, strong) NSDictionary* dict;
@property (nonatomic, strong) NSMutableDictionary* md;
@property (nonatomic, strong) NSArray* arr;
// Sending copy to a mutable array gives an immutable one, so duplicating this value with its type
// kept takes mutableCopy.
@property (nonatomic, strong) NSMutableArray* marr;
@property (nonatomic, strong) NSArray* objs; // array of objs_Item
@property (nonatomic, strong) NSMutableArray* mobjs; // array of mobjs_Item

- (id)initWithDictionary:(NSDictionary*)dict;

@end

