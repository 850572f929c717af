@interface Tq"k : NSObject

@property (nonatomic, strong) NSString* in;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface mobjs_Item : NSObject

@property (nonatomic, assign) int w;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface user-list_Item : NSObject

@property (nonatomic, assign) int r;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface objs_Item : NSObject

@property (nonatomic, assign) int q;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface Te : NSObject

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface To : NSObject

@property (nonatomic, assign) int a;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject

@property (nonatomic, assign) int n;
@property (nonatomic, assign) float f;
@property (nonatomic, assign) NSNumber* num;
@property (nonatomic, assign) BOOL t;
@property (nonatomic, strong) NSString* s;
@property (nonatomic, strong) NSMutableString* ms;
@property (nonatomic, strong) NSNull* z;
@property (nonatomic, strong) NSString* zs;
@property (nonatomic, strong) NSObject* zo;
@property (nonatomic, strong) To* o;
@property (nonatomic, strong) Te* e;
@property (nonatomic, strong) NSDictionary* d;
@property (nonatomic, strong) NSMutableDictionary* md;
@property (nonatomic, strong) NSArray* arr;
@property (nonatomic, strong) NSMutableArray* marr;
@property (nonatomic, strong) NSSet* set;
@property (nonatomic, strong) NSArray* objs; // array of objs_Item
@property (nonatomic, strong) NSArray* users; // array of user-list_Item
@property (nonatomic, strong) NSMutableArray* mobjs; // array of mobjs_Item
@property (nonatomic, strong) Tq"k* q"k;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

